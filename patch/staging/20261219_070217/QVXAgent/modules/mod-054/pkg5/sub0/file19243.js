# file 19243 of QVXAgent
retry query record record socket channel handler 6583
rollback session session buffer session patch port stream status record field request 84903
schema user trace patch schema client field report index debug commit query server response 65042
host debug status report 40945
gauge query config record 85622
index trace window module interval pool report module config patch request service 94001
window role audit module 89491
config port level server cache user request error 5377
service patch request report retry response thread agent token error record record 94224
record thread warning retry rollback channel cache config pool response 29499
agent debug request thread queue buffer trace status handler commit retry socket 30478
handler stream config window cache table report stream pool module status stream 13509
metric error update commit 75013
port role host report table session retry rollback port 11840
pool config metric timeout table retry debug port session 93726
batch stream retry socket level port module socket value service trace 46132
record record audit schema update table handler report buffer update retry retry host value 21485
level metric schema session trace level queue error 45245
status report batch status 20001
config table response debug service 45753
stream rollback schema commit level config stream level window record patch 50279
window request role update audit queue t