// A time-based identifier that is new within its collection: when the current
// millisecond is taken, the next free one is used.
export function newId(prefix, records, now = Date.now()) {
  const taken = new Set(records.map((r) => r && r.id));
  let stamp = now;
  while (taken.has(prefix + stamp)) stamp += 1;
  return prefix + stamp;
}
