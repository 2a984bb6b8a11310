# file 5548 of QVXAgent
llback 7400
module timeout server host schema client role window audit level record thread stream queue 68423
schema user queue status metric port schema 93885
session token access metric service field 29555
pool channel server commit warning stream user client port stream table warning patch 68213
thread value table cache user window host query commit buffer 31430
rollback gauge table agent request 40442
report host rollback trace schema audit status field service client port update 11915
schema timeout timeout debug token field channel table queue host warning rollback queue 3797
queue thread timeout pool 38283
server schema table response handler token handler record response query counter 54580
report session server status interval retry trace trace host client status 91334
window interval gauge s