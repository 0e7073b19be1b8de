// A picture the user chooses for a product, made small enough to live in the
// business document: drawn with its longer side at most MAX_SIDE pixels and
// encoded as WebP (JPEG, or PNG when it has transparency, where the browser
// offers no WebP), lowering the quality and then the size until its data URL
// fits MAX_PICTURE_CHARS. A file already smaller than that is kept whole.

export const MAX_SIDE = 480;
export const MAX_PICTURE_CHARS = 60 * 1024;
const QUALITIES = [0.86, 0.76, 0.64, 0.5, 0.36];
const SHRINK = 0.75;

// The size a picture is drawn at: longer side at most `limit`, never enlarged.
export function fittedSize(width, height, limit = MAX_SIDE) {
  const scale = Math.min(1, limit / Math.max(width, height));
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

// Whether the file is stored as it is: it must be no longer than its
// re-encoding and, unless it is a drawing that scales by itself, no larger.
export function keepsOriginal({ vector, width, height, originalChars, encodedChars }) {
  return originalChars <= encodedChars && (vector || Math.max(width, height) <= MAX_SIDE);
}

// The encodings to try, best first, for a browser and a picture.
export function encodingPlan(webpOffered, transparent) {
  if (webpOffered) return { type: 'image/webp', qualities: QUALITIES };
  if (transparent) return { type: 'image/png', qualities: [undefined] };
  return { type: 'image/jpeg', qualities: QUALITIES };
}

function readAsDataURL(file) {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result);
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(file);
  });
}

// The file decoded as a picture; rejects when the browser cannot draw it.
async function decodedImage(file) {
  const url = URL.createObjectURL(file);
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    return image;
  } finally {
    URL.revokeObjectURL(url);
  }
}

function drawnCanvas(image, size) {
  const canvas = document.createElement('canvas');
  canvas.width = size.width;
  canvas.height = size.height;
  const context = canvas.getContext('2d');
  context.imageSmoothingQuality = 'high';
  context.drawImage(image, 0, 0, size.width, size.height);
  return canvas;
}

function offersWebp() {
  const probe = document.createElement('canvas');
  probe.width = 1;
  probe.height = 1;
  return probe.toDataURL('image/webp').startsWith('data:image/webp');
}

function hasTransparency(canvas) {
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  for (let i = 3; i < data.length; i += 4) if (data[i] < 255) return true;
  return false;
}

function encodedPicture(image, width, height) {
  let size = fittedSize(width, height);
  const webp = offersWebp();
  for (;;) {
    const canvas = drawnCanvas(image, size);
    const { type, qualities } = encodingPlan(webp, !webp && hasTransparency(canvas));
    let url = '';
    for (const quality of qualities) {
      url = canvas.toDataURL(type, quality);
      if (url.length <= MAX_PICTURE_CHARS) return url;
    }
    size = fittedSize(size.width, size.height, Math.floor(Math.max(size.width, size.height) * SHRINK));
  }
}

// The length of a file's data URL, known without reading the file.
export function dataUrlLength(type, bytes) {
  return `data:${type};base64,`.length + 4 * Math.ceil(bytes / 3);
}

// The data URL to store for a chosen file; rejects when it is no picture
// the browser can draw.
export async function pictureFromFile(file) {
  const image = await decodedImage(file);
  const width = image.naturalWidth || MAX_SIDE;
  const height = image.naturalHeight || MAX_SIDE;
  const encoded = encodedPicture(image, width, height);
  const kept = keepsOriginal({
    vector: file.type === 'image/svg+xml', width, height,
    originalChars: dataUrlLength(file.type, file.size), encodedChars: encoded.length,
  });
  return kept ? readAsDataURL(file) : encoded;
}
