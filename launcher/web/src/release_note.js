import { marked } from 'marked';
import DOMPurify from 'dompurify';

// The package's release notes come from the package itself and are shown in
// an administrator's page: the HTML that marked makes of them is sanitised
// first, so no script, event handler or javascript: link survives. Style
// sheets, inline styles and form controls go too: they could restyle or
// overlay the wizard's own warnings and buttons.
const PURIFY = {
  USE_PROFILES: { html: true },
  FORBID_TAGS: ['style', 'form', 'input', 'button', 'select', 'textarea'],
  FORBID_ATTR: ['style'],
};

// Release notes in Markdown as HTML that is safe to insert.
export function renderReleaseNote(markdown) {
  return DOMPurify.sanitize(marked.parse(markdown), PURIFY);
}
