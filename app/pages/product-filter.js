// The text a product is found by: its two names, maker, code, size and
// finish, in lower case.
export function searchText(p) {
  return [p.nameBn, p.nameEn, p.company, p.code, p.size, p.color].join(' ').toLowerCase();
}

// The products of a category ('' for any) whose text holds the query as a
// plain substring, case aside. The query is taken as typed: spaces count.
export function filterProducts(list, query, category) {
  const q = query.toLowerCase();
  return list.filter((p) => (!category || p.category === category) && searchText(p).includes(q));
}
