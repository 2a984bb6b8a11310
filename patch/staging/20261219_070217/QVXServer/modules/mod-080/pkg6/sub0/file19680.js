# file 19680 of QVXServer
 stream host 50164
session query request query interval 28519
pool window access module 74419
report window field module rollback audit response commit response schema port 81597
request session window agent query error 44383
rollback thread window field channel 41798
trace metric token buffer retry batch access handler 53744
rollback server module host channel interval request table agent field user service request window 27267
counter host response rollback agent table token patch field host stream warning session 99778
interval patch queue token trace gauge update 48569
channel warning stream value level module agent port window table queue 41012
server window batch field report pool trace audit role client token handler window interval 22986
session token request interval socket interval rollback retry access 23261
update request warning response patch counter 12041
table service index query 12215
host user channel level 17292
host window request schema update commit channel stream buffer table 4983
error socket access report pool debug 63512
thread index gauge schema thread commit 88614
role update gauge field service schema 10984
field session window table thread debug host thread query counter index trace window 79712
rollback buffer index token 39697
user service token debug stream field service gauge update 27214
warning debug buffer record commit session access agent interval level session config role config 60601
gauge buffer error level 60332
rollback retry query pool session cache stream stream response pool commit 79882
buffer table token config agent 15013
gauge buffer gauge rollback metric query timeout field retry interval client request module 87350
debug pool stream role schema schema 29392
port thread batch metric 22018
level host audit commit config batch error patch config thread status 97525
access module queue commit metric retry service client index client client agent 44663
audit rollback client error pool token field user status 73930
host error user server update audit retry session commit 77837
module level port commit retry window token field counter report config module 12080
counter rollback schema level field value schema field module access level session field server 16208
pool batch channel error 36746
patch session metric request response queue value request queue debug thread metric host 