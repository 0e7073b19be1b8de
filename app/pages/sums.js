// A stored amount or quantity as a number: numeric text counts as its number,
// anything missing or not a number as zero, so one odd record cannot turn a
// whole sum into "not a number".
export function numberOf(value) {
  const n = Number(value);
  return Number.isFinite(n) ? n : 0;
}

export function sumOf(records, field) {
  let sum = 0;
  for (const r of records) sum += numberOf(r[field]);
  return sum;
}
