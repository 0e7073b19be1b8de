function pad(n, width) {
  return String(n).padStart(width, '0');
}

// The local calendar date as YYYY-MM-DD: a record made after local midnight
// carries the new day whatever the clock's offset from UTC.
export function today(now = new Date()) {
  return `${pad(now.getFullYear(), 4)}-${pad(now.getMonth() + 1, 2)}-${pad(now.getDate(), 2)}`;
}

// The local date a number of days before the given one.
export function daysBefore(days, now = new Date()) {
  return today(new Date(now.getFullYear(), now.getMonth(), now.getDate() - days));
}
