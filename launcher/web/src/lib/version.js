// The page's own version order: a package may only be installed over an
// older release, so this decides whether "開始執行" is offered.

// One dotted part as its leading decimal digits without leading zeros; a part
// with no leading digit counts as 0 (the empty string).
function numericPart(part) {
  const digits = /^\d*/.exec(part)[0];
  return digits.replace(/^0+/, '');
}

// Digit strings without leading zeros order by length, then text; comparing
// them this way keeps parts longer than a double's precision exact.
function compareDigits(a, b) {
  if (a.length !== b.length) return a.length < b.length ? -1 : 1;
  if (a === b) return 0;
  return a < b ? -1 : 1;
}

function parts(version) {
  return version.trim().replace(/^[vV]/, '').split('.');
}

// -1, 0 or 1 as a is lower than, equal to or higher than b. Blanks around a
// version and one leading "v" are ignored; an empty version is the lowest;
// a missing part counts as 0, so "5.1" equals "5.1.0".
export function compareVersions(a, b) {
  const pa = parts(a);
  const pb = parts(b);
  const emptyA = pa.length === 1 && pa[0] === '';
  const emptyB = pb.length === 1 && pb[0] === '';
  if (emptyA || emptyB) return emptyA === emptyB ? 0 : emptyA ? -1 : 1;
  const n = Math.max(pa.length, pb.length);
  for (let i = 0; i < n; i++) {
    const order = compareDigits(numericPart(pa[i] ?? ''), numericPart(pb[i] ?? ''));
    if (order !== 0) return order;
  }
  return 0;
}

// Whether the package may not be installed over the current version (it is
// not newer), and whether the two are the same release. Both hold only when
// both versions are known.
export function versionGate(packageVersion, currentVersion) {
  if (!packageVersion || !currentVersion) return { blocked: false, equal: false };
  const order = compareVersions(packageVersion, currentVersion);
  return { blocked: order <= 0, equal: order === 0 };
}
