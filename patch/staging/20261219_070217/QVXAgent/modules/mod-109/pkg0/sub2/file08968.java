# file 8968 of QVXAgent
ss agent retry role batch 10784
host gauge query host response interval error metric 10770
update cache request debug token query host 11488
value port pool schema level rollback response socket agent 16945
session gauge timeout queue 26117
metric gauge retry pool buffer 22350
pool stream cache commit error 76263
gauge retry warning value stream report rollback port buffer metric buffer record 12727
audit commit queue response rollback cache socket retry interval host index error field role 42485
schema response service channel session client 43780
commit buffer rollback timeout client schema user token warning queue stream counter 64215
service config request table agent table pool schema thread status handler channel patch token 82181
token batch thread window host thread batch report query socket window level 54417
r