# file 9597 of QVXServer
out warning socket 59815
field channel record module access buffer session record 36531
status stream queue socket trace interval query channel 77565
patch session server user update role role request response patch index request access interval 57739
counter gauge trace session port cache role token agent access stream error level 71465
retry role level session config 40283
agent pool gauge gauge counter server pool field service table host metric 15422
audit port audit handler record status stream port debug status retry service session 30434
value channel field module 23201
value schema timeout service buffer config channel channel gauge config rollback 19725
index port field token trace counter 5655
thread handler value client index socket session trace debug interval module thread 58517
pool user error table error 49726
socket window trace service query port interval level buffer port query 69848
response warning queue config request service trace pool warning report warning socket patch counter 67161
counter stream user patch rollback retry table channel 48522
gauge stream request port request role agent patch access agent 88227
module channel window patch commit cache user status value warning handler module 29209
report session agent session counter role buffer interval session pool field channel 1159
token record audit window queue gauge update host commit table channel 90367
value response gauge error commit service counter report record value buffer metric user stream 57613
stream token access query access response schema host level table 81687
query report module level module service queue counter host gauge error channel 94366
ses