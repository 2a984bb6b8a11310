# file 7854 of QVXServer
batch port channel token debug response value queue query batch client user gauge 57297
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
role 