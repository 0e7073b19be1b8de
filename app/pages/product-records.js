// Products as records: the blank new product, what the dialog's fields make
// of one, and where a saved or deleted product goes in the list.

export const PRODUCT_CATEGORIES = ['profile', 'glass', 'fittings'];
export const NEW_PRODUCT_IMAGE = 'assets/profile-silver.svg';

export function newProduct(id) {
  return {
    id, category: 'profile', nameBn: '', nameEn: '', company: '', code: '', unit: 'ফুট',
    qty: 0, buy: 0, sell: 0, size: '', color: '', image: NEW_PRODUCT_IMAGE, note: '',
  };
}

// The stock chip's kind for a quantity.
export function stockKind(qty) {
  if (qty <= 50) return 'bad';
  if (qty <= 100) return 'low';
  return 'ok';
}

// The dictionary key of a category's label, or null for a category of the
// shop's own (from a restored backup), which shows as it is stored.
export function categoryKey(category) {
  return PRODUCT_CATEGORIES.includes(category) ? category : null;
}

// The product as the dialog saves it: texts as typed, numbers from their
// fields (an empty field is 0), the picture chosen, everything else kept.
export function productFromFields(base, fields, image) {
  return {
    ...base,
    nameBn: fields.nameBn, nameEn: fields.nameEn, category: fields.category,
    company: fields.company, code: fields.code, unit: fields.unit,
    qty: Number(fields.qty), buy: Number(fields.buy), sell: Number(fields.sell),
    size: fields.size, color: fields.color, image, note: fields.note,
  };
}

// Puts a product back in place of the first one with its identifier, or
// appends it when there is none.
export function putProduct(db, product) {
  const at = db.products.findIndex((p) => p.id === product.id);
  if (at >= 0) db.products[at] = product;
  else db.products.push(product);
}

// Removes the first product with the identifier: the one its row's edit
// button opens, never others that share the identifier.
export function removeProduct(db, id) {
  const at = db.products.findIndex((p) => p.id === id);
  if (at >= 0) db.products.splice(at, 1);
}
