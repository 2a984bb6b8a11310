import { test } from 'node:test';
import assert from 'node:assert/strict';
import { takeToken } from './api.js';

function memoryStorage(initial = {}) {
  const items = new Map(Object.entries(initial));
  return {
    getItem: (k) => (items.has(k) ? items.get(k) : null),
    setItem: (k, v) => items.set(k, String(v)),
    items,
  };
}

test('takeToken keeps the secret across a reload without it in the address', () => {
  const storage = memoryStorage();
  assert.deepEqual(takeToken('?token=Ab-_9', storage), { token: 'Ab-_9', search: '' });
  // The reload: the address no longer holds it.
  assert.deepEqual(takeToken('', storage), { token: 'Ab-_9', search: '' });
  // The launcher was started again and opened the page with a new one.
  assert.deepEqual(takeToken('?x=1&token=new', storage), { token: 'new', search: '?x=1' });
  assert.equal(storage.items.get('patchhost-token'), 'new');
  assert.deepEqual(takeToken('?x=1', memoryStorage()), { token: '', search: '?x=1' });
});

test('takeToken works without usable storage', () => {
  const broken = { getItem() { throw new Error('denied'); }, setItem() { throw new Error('denied'); } };
  assert.deepEqual(takeToken('?token=t1', broken), { token: 't1', search: '' });
  assert.deepEqual(takeToken('', broken), { token: '', search: '' });
});
