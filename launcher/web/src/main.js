import { createApp } from 'vue';
import Wizard from './wizard.vue';
import { takeToken, useToken } from './lib/api.js';

function sessionStore() {
  try {
    return window.sessionStorage;
  } catch {
    return null; // storage switched off: takeToken falls back to the address
  }
}

// The launcher's secret arrives in the address; it is kept for this tab and
// taken out of the address bar, so it is not left in the history or shown.
const { token, search } = takeToken(window.location.search, sessionStore());
useToken(token);
if (search !== window.location.search) {
  window.history.replaceState(window.history.state, '', `${window.location.pathname}${search}${window.location.hash}`);
}

createApp(Wizard).mount('#app');
