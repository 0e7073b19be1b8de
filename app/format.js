const LOCALES = { bn: 'bn-BD', en: 'en-US' };
const moneyFormats = new Map();
const clockFormats = new Map();

function localeOf(lang) {
  return lang === 'bn' ? LOCALES.bn : LOCALES.en;
}

function cached(cache, lang, make) {
  if (!cache.has(lang)) cache.set(lang, make(localeOf(lang)));
  return cache.get(lang);
}

// Taka with the locale's digits and grouping; missing, empty and not-a-number
// values print as zero, numeric text as its number.
export function formatMoney(value, lang) {
  const amount = Number(value || 0);
  const shown = Number.isNaN(amount) ? 0 : amount;
  return '৳ ' + cached(moneyFormats, lang, (l) => new Intl.NumberFormat(l)).format(shown);
}

export function formatClock(date, lang) {
  return cached(clockFormats, lang, (l) => new Intl.DateTimeFormat(l,
    { hour: '2-digit', minute: '2-digit', second: '2-digit' })).format(date);
}
