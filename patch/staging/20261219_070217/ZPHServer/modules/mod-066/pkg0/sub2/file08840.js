# file 8840 of ZPHServer
l status request agent 15456
query report thread role 65126
role host pool batch response host field stream config error 3320
rollback trace record service audit service buffer user access channel metric client 58385
value query buffer module trace 59006
cache interval port rollback handler interval host pool stream 49633
handler pool interval port timeout debug response client 4046
debug retry buffer record stream 48454
gauge debug warning table pool table report level gauge 96822
window retry value warning update server socket index server handler table channel patch status 43734
field channel pool table user index 49205
module token report server update table debug 29280
thread trace agent field value level interval index cache 93561
port response status access handler