// The launcher's API answers only requests that carry the secret of its
// current start. The launcher opens the page with it in the query string;
// the page keeps it in the tab's session storage, so a reload still has it
// once it is gone from the address bar.

export const TOKEN_HEADER = 'X-Patchhost-Token';
const STORAGE_KEY = 'patchhost-token';

// The secret for this page and the query string to show without it. A token
// in the query wins over a stored one (the launcher was started again) and
// is stored. Storage that cannot be used leaves only the query's token.
export function takeToken(search, storage) {
  const params = new URLSearchParams(search);
  const fromQuery = params.get('token');
  params.delete('token');
  const rest = params.toString();
  const remaining = rest ? `?${rest}` : '';
  try {
    if (fromQuery) {
      storage.setItem(STORAGE_KEY, fromQuery);
      return { token: fromQuery, search: remaining };
    }
    return { token: storage.getItem(STORAGE_KEY) ?? '', search: remaining };
  } catch {
    return { token: fromQuery ?? '', search: remaining };
  }
}

let token = '';

// Sets the secret that apiFetch sends.
export function useToken(value) {
  token = value;
}

// fetch() with the secret's header added.
export function apiFetch(path, init = {}) {
  const headers = new Headers(init.headers);
  if (token) headers.set(TOKEN_HEADER, token);
  return fetch(path, { ...init, headers });
}
