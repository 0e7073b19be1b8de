const PRODUCTS = [
  ['P001', 'profile', 'ভেলান অ্যালুমিনিয়াম প্রোফাইল ২ ইঞ্চি', 'Velan Aluminium Profile 2 inch', 'Velan Premium', 'VP-2-SL', 'ফুট', 860, 148, 175, '2 inch', 'Silver', 'profile-silver', 'সিলভার ফিনিশ • 1.2mm'],
  ['P002', 'profile', 'ভেলান অ্যালুমিনিয়াম প্রোফাইল ৩ ইঞ্চি', 'Velan Aluminium Profile 3 inch', 'Velan Premium', 'VP-3-BR', 'ফুট', 420, 205, 240, '3 inch', 'Bronze', 'profile-bronze', 'ব্রোঞ্জ ফিনিশ • 1.4mm'],
  ['P003', 'profile', 'ভেলান অ্যালুমিনিয়াম প্রোফাইল ৪ ইঞ্চি', 'Velan Aluminium Profile 4 inch', 'AluTech', 'AT-4-BK', 'ফুট', 175, 285, 330, '4 inch', 'Black', 'profile-black', 'ব্ল্যাক পাউডার কোট • 1.6mm'],
  ['P004', 'glass', 'ক্লিয়ার গ্লাস ৫ মিমি', 'Clear Glass 5mm', 'Brevan Glass', 'GL-CLR-5', 'বর্গফুট', 560, 92, 115, '5 mm', 'Clear', 'glass-clear', 'দরজা/জানালার জন্য'],
  ['P005', 'glass', 'ফ্রস্টেড গ্লাস ৫ মিমি', 'Frosted Glass 5mm', 'PHP Glass', 'GL-FR-5', 'বর্গফুট', 245, 128, 155, '5 mm', 'Frosted', 'glass-frosted', 'প্রাইভেসি গ্লাস'],
  ['P006', 'glass', 'টিন্টেড গ্লাস ৬ মিমি', 'Tinted Glass 6mm', 'Brevan Glass', 'GL-TN-6', 'বর্গফুট', 98, 170, 205, '6 mm', 'Smoke', 'glass-tinted', 'স্মোক টিন্ট'],
  ['P007', 'fittings', 'হেভি স্লাইডিং রোলার', 'Heavy Sliding Roller', 'King Hardware', 'FT-RL-01', 'পিস', 78, 190, 250, 'Heavy', 'Gold', 'roller', 'ডাবল হুইল'],
  ['P008', 'fittings', 'অ্যালুমিনিয়াম হ্যান্ডেল লক', 'Aluminium Handle Lock', 'Star Lock', 'FT-HL-07', 'পিস', 44, 380, 475, 'Standard', 'Silver', 'handle', 'স্লাইডিং দরজার জন্য'],
  ['P009', 'fittings', 'কালো রাবার বিডিং', 'Black Rubber Beading', 'EPDM Pro', 'FT-RB-03', 'ফুট', 1200, 8, 12, '6 mm', 'Black', 'rubber', 'গ্লাস ফিটিং রাবার'],
];

function product([id, category, nameBn, nameEn, company, code, unit, qty, buy, sell, size, color, picture, note]) {
  return { id, category, nameBn, nameEn, company, code, unit, qty, buy, sell, size, color, image: `assets/${picture}.svg`, note };
}

// The document a fresh installation starts from; its dated records carry the
// given date (the day the page started).
export function buildSample(date) {
  const products = PRODUCTS.map(product);
  const [p1, , , p4, , , p7, p8] = products;
  return {
    products,
    purchases: [
      { id: 'PO-101', date, supplier: 'মেট্রো অ্যালুমিনিয়াম সাপ্লাই', product: p1.nameBn, qty: 300, total: 44400 },
      { id: 'PO-102', date, supplier: 'গ্লাস হাউস ডিস্ট্রিবিউশন', product: p4.nameBn, qty: 200, total: 18400 },
      { id: 'PO-103', date, supplier: 'স্টার হার্ডওয়্যার', product: p8.nameBn, qty: 20, total: 7600 },
    ],
    sales: [
      { id: 'SO-501', date, customer: 'মেসার্স কেলভর অ্যালুমিনিয়াম', product: p1.nameBn, qty: 120, total: 21000, paid: 15000 },
      { id: 'SO-502', date, customer: 'নিউ গ্লাস কর্নার', product: p4.nameBn, qty: 80, total: 9200, paid: 9200 },
      { id: 'SO-503', date, customer: 'মডার্ন ডোর এন্ড উইন্ডো', product: p7.nameBn, qty: 12, total: 3000, paid: 2000 },
    ],
    customers: [
      { id: 'C01', name: 'মেসার্স কেলভর অ্যালুমিনিয়াম', phone: '01711-458230', area: 'মৌলভীবাজার', due: 6000 },
      { id: 'C02', name: 'নিউ গ্লাস কর্নার', phone: '01819-236741', area: 'শ্রীমঙ্গল', due: 0 },
      { id: 'C03', name: 'মডার্ন ডোর এন্ড উইন্ডো', phone: '01912-774105', area: 'কুলাউড়া', due: 1000 },
    ],
    suppliers: [
      { id: 'S01', name: 'মেট্রো অ্যালুমিনিয়াম সাপ্লাই', phone: '01713-902614', due: 22000 },
      { id: 'S02', name: 'গ্লাস হাউস ডিস্ট্রিবিউশন', phone: '01552-318907', due: 12500 },
      { id: 'S03', name: 'স্টার হার্ডওয়্যার', phone: '01678-640352', due: 7600 },
    ],
    expenses: [
      { id: 'E01', date, category: 'পরিবহন', note: 'প্রোফাইল পরিবহন', amount: 3200 },
      { id: 'E02', date, category: 'কাটিং', note: 'মেশিন ব্লেড/সার্ভিস', amount: 1450 },
      { id: 'E03', date, category: 'দোকান', note: 'বিদ্যুৎ বিল', amount: 1900 },
    ],
    cuttings: [
      { id: 'CT-01', date, customer: 'কেলভর অ্যালুমিনিয়াম', job: 'স্লাইডিং জানালা', width: 48, height: 60, qty: 4, waste: 7, status: 'চলমান' },
      { id: 'CT-02', date, customer: 'নিউ গ্লাস কর্নার', job: 'গ্লাস ডোর', width: 36, height: 84, qty: 2, waste: 4, status: 'সম্পন্ন' },
      { id: 'CT-03', date, customer: 'মডার্ন ডোর', job: 'পার্টিশন', width: 72, height: 96, qty: 3, waste: 9, status: 'অপেক্ষমান' },
    ],
    settings: { shop: 'কোরভেল ভেলান অ্যালুমিনিয়াম', phone: '01XXXXXXXXX', address: 'বাংলাদেশ' },
  };
}
