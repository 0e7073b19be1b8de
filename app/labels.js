export const T = {
  bn: {
    dashboard: 'ড্যাশবোর্ড', products: 'পণ্য ও ছবি', purchase: 'ক্রয়', sales: 'বিক্রি / পিওএস',
    customers: 'গ্রাহক', suppliers: 'সরবরাহকারী', dues: 'বাকি হিসাব', cutting: 'কাটিং হিসাব',
    expenses: 'খরচ', reports: 'রিপোর্ট', backup: 'ব্যাকআপ', settings: 'সেটিংস', menu: 'মেইন মেনু',
    addProduct: 'পণ্য যোগ করুন', search: 'খুঁজুন...', name: 'পণ্যের নাম', category: 'ধরন',
    stock: 'স্টক', price: 'বিক্রয়মূল্য', code: 'কোড', product: 'পণ্য', action: 'অ্যাকশন',
    profile: 'অ্যালুমিনিয়াম প্রোফাইল', glass: 'গ্লাস', fittings: 'ফিটিংস/এক্সেসরিজ', all: 'সব',
    save: 'সেইভ', cancel: 'বাতিল', image: 'পণ্যের ছবি', company: 'ব্র্যান্ড/কোম্পানি',
    buy: 'ক্রয়মূল্য', unit: 'ইউনিট', qty: 'পরিমাণ', edit: 'এডিট', delete: 'মুছুন',
    todaySales: 'আজকের বিক্রি', todayPurchase: 'আজকের ক্রয়', totalDue: 'গ্রাহক বাকি',
    lowStock: 'কম স্টক', recentSales: 'সাম্প্রতিক বিক্রি', alerts: 'কম স্টক সতর্কতা',
    customer: 'গ্রাহক', supplier: 'সরবরাহকারী', total: 'মোট', paid: 'পরিশোধ', due: 'বাকি',
    date: 'তারিখ', phone: 'মোবাইল', area: 'ঠিকানা/এলাকা', note: 'বিবরণ',
    downloadBackup: 'ব্যাকআপ ডাউনলোড', restore: 'ব্যাকআপ রিস্টোর', shop: 'দোকানের নাম',
    address: 'ঠিকানা', downloadDesktop: 'Windows App ডাউনলোড', salesReport: 'বিক্রির সারাংশ',
    profit: 'আনুমানিক লাভ', inventoryValue: 'স্টক মূল্য',
    welcome: 'ভেলান অ্যালুমিনিয়াম, গ্লাস ও ফিটিংস ব্যবসার পূর্ণ হিসাব', add: 'নতুন যোগ করুন',
    size: 'সাইজ/পুরুত্ব', color: 'কালার/ফিনিশ', amount: 'টাকা',
  },
  en: {
    dashboard: 'Dashboard', products: 'Products & Images', purchase: 'Purchases', sales: 'Sales / POS',
    customers: 'Customers', suppliers: 'Suppliers', dues: 'Due Accounts', cutting: 'Cutting Jobs',
    expenses: 'Expenses', reports: 'Reports', backup: 'Backup', settings: 'Settings', menu: 'Main Menu',
    addProduct: 'Add Product', search: 'Search...', name: 'Product Name', category: 'Category',
    stock: 'Stock', price: 'Sale Price', code: 'Code', product: 'Product', action: 'Action',
    profile: 'Aluminium Profile', glass: 'Glass', fittings: 'Fittings / Accessories', all: 'All',
    save: 'Save', cancel: 'Cancel', image: 'Product Image', company: 'Brand / Company',
    buy: 'Buy Price', unit: 'Unit', qty: 'Quantity', edit: 'Edit', delete: 'Delete',
    todaySales: "Today's Sales", todayPurchase: "Today's Purchase", totalDue: 'Customer Due',
    lowStock: 'Low Stock', recentSales: 'Recent Sales', alerts: 'Low Stock Alerts',
    customer: 'Customer', supplier: 'Supplier', total: 'Total', paid: 'Paid', due: 'Due',
    date: 'Date', phone: 'Phone', area: 'Address / Area', note: 'Note',
    downloadBackup: 'Download Backup', restore: 'Restore Backup', shop: 'Shop Name',
    address: 'Address', downloadDesktop: 'Download Windows App', salesReport: 'Sales Summary',
    profit: 'Estimated Profit', inventoryValue: 'Inventory Value',
    welcome: 'Complete Velan aluminium, glass and fittings business accounting', add: 'Add New',
    size: 'Size / Thickness', color: 'Color / Finish', amount: 'Amount',
  },
};

// The label of a key in a language; a key without a label shows as itself.
export function label(lang, key) {
  return (T[lang] && T[lang][key]) || key;
}

export function pick(lang, bn, en) {
  return lang === 'bn' ? bn : en;
}
