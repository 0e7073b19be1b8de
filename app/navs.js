import { dash } from './pages/dashboard.js';
import { products, bindProducts } from './pages/products.js';
import { purchase, sales, customers, suppliers, expenses, bindLedger } from './pages/ledgers.js';
import { cutting, bindCutting } from './pages/cutting.js';
import { dues } from './pages/dues.js';
import { reports } from './pages/reports.js';
import { backup, bindBackup } from './pages/backup.js';
import { settings, bindSettings } from './pages/settings.js';

// The navigation in display order; the label is the dictionary's for the id.
export const NAVS = [
  { id: 'dashboard', glyph: '▦', build: dash },
  { id: 'products', glyph: '◫', build: products, bind: bindProducts },
  { id: 'purchase', glyph: '⇩', build: purchase, bind: bindLedger },
  { id: 'sales', glyph: '▣', build: sales, bind: bindLedger },
  { id: 'cutting', glyph: '✂', build: cutting, bind: bindCutting },
  { id: 'customers', glyph: '♙', build: customers, bind: bindLedger },
  { id: 'suppliers', glyph: '♟', build: suppliers, bind: bindLedger },
  { id: 'dues', glyph: '৳', build: dues },
  { id: 'expenses', glyph: '−', build: expenses, bind: bindLedger },
  { id: 'reports', glyph: '▥', build: reports },
  { id: 'backup', glyph: '↻', build: backup, bind: bindBackup },
  { id: 'settings', glyph: '⚙', build: settings, bind: bindSettings },
];
