# file 13704 of QVXServer
token window session 15012
config service level patch port debug timeout user pool 386
retry thread user index debug report response report index access client patch level batch 84185
window window metric rollback metric record user commit module 30230
request schema metric agent update service batch channel 9351
client window trace timeout 53479
config host index module role debug client 15470
buffer record config pool host pool service pool server module client rollback 96658
schema patch gauge interval 67655
service batch schema value field access module trace debug 8278
role handler table window metric record window counter buffer thread channel query 67185
response query service role trace port batch value trace window status 59691
trace batch queue queue batch config warning 47537
metric role handler service request table warning 27802
rollback record patch host 20784
client report user service stream status channel server interval access 3702
session trace service gauge gauge buffer service client commit rollback 55626
level timeout timeout co