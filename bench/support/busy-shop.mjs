// A year of a busy shop, deterministic: 1,000 products, 10,000 sales, 3,000
// purchases, 500 customers, 100 suppliers, 3,000 expenses and 1,000 cutting
// jobs with Bengali and English texts like the shop's own.

function random(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const KINDS = [
  { category: 'profile', bn: 'অ্যালুমিনিয়াম প্রোফাইল', en: 'Aluminium Profile', unit: 'ফুট', sizes: ['2 inch', '3 inch', '4 inch', '1.5 inch'], colors: ['Silver', 'Bronze', 'Black', 'Champagne'], images: ['profile-silver', 'profile-bronze', 'profile-black'] },
  { category: 'glass', bn: 'গ্লাস', en: 'Glass', unit: 'বর্গফুট', sizes: ['5 mm', '6 mm', '8 mm', '10 mm'], colors: ['Clear', 'Frosted', 'Smoke', 'Blue'], images: ['glass-clear', 'glass-frosted', 'glass-tinted'] },
  { category: 'fittings', bn: 'ফিটিংস', en: 'Fitting', unit: 'পিস', sizes: ['Heavy', 'Standard', 'Small'], colors: ['Gold', 'Silver', 'Black'], images: ['roller', 'handle', 'rubber'] },
];
const BRANDS = ['Velan Premium', 'AluTech', 'Brevan Glass', 'PHP Glass', 'King Hardware', 'Star Lock', 'EPDM Pro'];
const PLACES = ['মৌলভীবাজার', 'শ্রীমঙ্গল', 'কুলাউড়া', 'সিলেট', 'হবিগঞ্জ', 'সুনামগঞ্জ', 'ঢাকা', 'চট্টগ্রাম'];
const FIRMS = ['মেসার্স', 'নিউ', 'মডার্ন', 'রহমান', 'আল-আমিন', 'সততা', 'বিসমিল্লাহ', 'জনতা'];
const TRADES = ['অ্যালুমিনিয়াম', 'গ্লাস কর্নার', 'ডোর এন্ড উইন্ডো', 'হার্ডওয়্যার', 'ইন্টেরিয়র', 'ট্রেডার্স'];
const EXPENSES = [['পরিবহন', 'প্রোফাইল পরিবহন'], ['কাটিং', 'মেশিন ব্লেড/সার্ভিস'], ['দোকান', 'বিদ্যুৎ বিল'], ['বেতন', 'কর্মচারীর বেতন'], ['দোকান', 'দোকান ভাড়া']];
const JOBS = ['স্লাইডিং জানালা', 'গ্লাস ডোর', 'পার্টিশন', 'থাই জানালা', 'শাওয়ার কেবিন'];
const STATUSES = ['অপেক্ষমান', 'চলমান', 'সম্পন্ন'];

function dateOfDay(start, day) {
  return new Date(start.getTime() + day * 86400000).toISOString().slice(0, 10);
}

export function buildBusyShop({ seed = 7, start = new Date(Date.UTC(2026, 0, 1)) } = {}) {
  const rnd = random(seed);
  const pick = (list) => list[Math.floor(rnd() * list.length)];
  const int = (lo, hi) => lo + Math.floor(rnd() * (hi - lo + 1));
  const date = () => dateOfDay(start, int(0, 364));
  const phone = () => `01${int(3, 9)}${int(10, 99)}-${int(100000, 999999)}`;
  const firm = (i) => `${pick(FIRMS)} ${pick(TRADES)} ${i}`;

  const products = Array.from({ length: 1000 }, (_, i) => {
    const kind = KINDS[i % KINDS.length];
    const buy = int(8, 400);
    return {
      id: `P${String(i + 1).padStart(4, '0')}`, category: kind.category,
      nameBn: `${kind.bn} ${i + 1}`, nameEn: `${kind.en} ${i + 1}`, company: pick(BRANDS),
      code: `${kind.category.slice(0, 2).toUpperCase()}-${i + 1}`, unit: kind.unit, qty: int(0, 1500),
      buy, sell: buy + int(5, 90), size: pick(kind.sizes), color: pick(kind.colors),
      image: `assets/${pick(kind.images)}.svg`, note: 'গ্লাস ফিটিং • 1.2mm',
    };
  });
  const customers = Array.from({ length: 500 }, (_, i) => ({
    id: `C${i + 1}`, name: firm(i + 1), phone: phone(), area: pick(PLACES), due: int(0, 40) * 500,
  }));
  const suppliers = Array.from({ length: 100 }, (_, i) => ({
    id: `S${i + 1}`, name: firm(i + 1), phone: phone(), due: int(0, 60) * 1000,
  }));
  const sales = Array.from({ length: 10000 }, (_, i) => {
    const p = pick(products);
    const qty = int(1, 150);
    const total = qty * p.sell;
    return { id: `S${1767225600000 + i}`, date: date(), customer: pick(customers).name, product: rnd() < 0.5 ? p.nameBn : p.nameEn, qty, total, paid: Math.min(total, int(0, 12) * 1000) };
  });
  const purchases = Array.from({ length: 3000 }, (_, i) => {
    const p = pick(products);
    const qty = int(10, 500);
    return { id: `P${1767225600000 + i}`, date: date(), supplier: pick(suppliers).name, product: p.nameBn, qty, total: qty * p.buy };
  });
  const expenses = Array.from({ length: 3000 }, (_, i) => {
    const [category, note] = pick(EXPENSES);
    return { id: `E${1767225600000 + i}`, date: date(), category, note, amount: int(2, 400) * 10 };
  });
  const cuttings = Array.from({ length: 1000 }, (_, i) => ({
    id: `CT-${1767225600000 + i}`, date: date(), customer: pick(customers).name, job: pick(JOBS),
    width: int(24, 96), height: int(24, 108), qty: int(1, 8), waste: int(3, 10), status: pick(STATUSES),
  }));
  return {
    products, purchases, sales, customers, suppliers, expenses, cuttings,
    settings: { shop: 'কোরভেল ভেলান অ্যালুমিনিয়াম', phone: '01711-000000', address: 'মৌলভীবাজার, বাংলাদেশ' },
  };
}
