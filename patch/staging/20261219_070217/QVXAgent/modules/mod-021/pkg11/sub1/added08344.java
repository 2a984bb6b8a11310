# file 8344 of QVXAgent
g role patch cache config index 63845
value pool schema cache batch response thread record session commit access response host update 62183
update port pool status session field counter host table queue thread channel 21205
gauge request update trace audit module channel agent debug patch field 7130
table session channel socket window report level schema server pool server service 4954
agent patch pool agent port cache response debug token commit user timeout 12737
stream warning timeout timeout response level queue status schema update server status queue 26958
commit interval gauge timeout table response interval port commit 54160
timeout level thread counter 35908
channel rollback service error user table query schema table user role stream token field 35149
socket batch port channel token debug response value queue query batch client user gauge 57297
level report stream queue 43365
audit pool role client request agent request 3740
status response schema batch socket response error host channel field response 83498
interval interval token patch window counter 89218
query schema query commit window 64960
batch update service index request cache 17125
socket request server session debug 56321
interval module token query trace window report 31585
agent request trace gauge buffer 6049
session user record level field trace table host 57295
handler field trace module stream gauge commit 89798
stream warning record window 2488
channel handler service interval agent thread rollback channel access index schema 18848
status session pool buffer batch error interval request window 95804
counter module window host field field batch buffer status 95233
error query record counter module 42681
pool retry client commit trace commit session patch 14503
role rollback update commit request request request module thread response 7198
host level socket report warning va