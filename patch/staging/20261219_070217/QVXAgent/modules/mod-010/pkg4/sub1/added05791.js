# file 5791 of QVXAgent
ervice timeout commit 40277
socket commit timeout host update debug buffer client request timeout 91320
session table config update report debug query module client buffer commit schema schema 85231
value service warning host thread index window client 54128
interval role retry request socket thread channel 64530
service commit update socket 89543
token pool response request record config batch session host gauge user thread 63756
debug audit batch token record value socket 80909
config interval retry schema schema 12274
batch value channel user table window port channel value record socket response module 49236
channel user thread port user 75357
module batch queue metric socket trace update pool service batch agent timeout counter buffer 74286
channel value status status client buffer client host session agent module status debug 80352
session index gauge pool warning metric handler trace port 93147
timeout handler commit rollback server pool debug gauge service access timeout 94628
schema session metric cache token query socket handler buffer upda