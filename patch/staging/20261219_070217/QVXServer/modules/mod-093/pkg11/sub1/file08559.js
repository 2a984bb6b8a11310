# file 8559 of QVXServer
e 89516
debug gauge batch session debug gauge batch interval report value handler 13103
level request service table client response warning table access service rollback response record 34065
metric error token window host buffer schema retry pool gauge 47740
pool handler debug config cache session audit host config stream commit 52474
config client schema retry 46203
agent thread host report config record host 92145
stream error schema user server token status commit module 75905
error update value field index socket 38773
counter response metric commit rollback 72950
cache cache error field retry level 99577
gauge server service timeout value 67506
port trace gauge table thread counter value request service retry handler 20409
audit value queue thread port interval gauge update batch gauge buffer field batch 59211
window server interval audit host commit retry session client audit gauge server config 31452
retry config session port record chann