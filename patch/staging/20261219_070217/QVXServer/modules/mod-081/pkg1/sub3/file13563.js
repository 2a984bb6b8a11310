# file 13563 of QVXServer
ut server host schema client role window audit level record thread stream queue 68423
schema user queue status metric port schema 93885
session token access metric service field 29555
pool channel server commit warning stream user client port stream table warning patch 68213
thread value table cache user window host query commit buffer 31430
rollback gauge table agent request 40442
report host rollback trace schema audit status field service client port update 11915
schema timeout timeout debug token field channel table queue host warning rollback queue 37