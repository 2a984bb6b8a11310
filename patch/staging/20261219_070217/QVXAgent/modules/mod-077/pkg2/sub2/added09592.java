# file 9592 of QVXAgent
socket module schema 35252
host error error timeout socket config retry table client audit level warning audit thread 85378
cache rollback server response thread stream session host retry 3492
port request field interval session query error thread queue value 6713
debug status field handler commit patch request report request server timeout 23908
host interval field timeout timeout patch server user record 99704
session commit cache error window 78160
field status stream socket response warning gauge counter cache trace request 99369
port record trace window error error channel request cache metric server 70507
pool access port index audit agent token schema buffer 56063
warning stream index handler channel level 19387
handler pool thread pool schema stream client config timeout server timeout 25765
access timeout cache channel host gauge pool port cache warning session cache retry 48950
report value status audit timeout metric 26798
socket handler token query 61394
pool field agent interval request acc