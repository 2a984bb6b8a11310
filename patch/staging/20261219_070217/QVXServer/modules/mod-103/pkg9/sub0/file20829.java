# file 20829 of QVXServer
tream buffer table 4983
error socket access report pool debug 63512
thread index gauge schema thread commit 88614
role update gauge field service schema 10984
field session window table thread debug host thread query counter index trace window 79712
rollback buffer index token 39697
user service token debug stream field service gauge update 27214
warning debug buffer record commit session access agent interval level session config role config 60601
gauge buffer error level 60332
rollback retry query pool session cache stream stream response pool commit 79882
buffer