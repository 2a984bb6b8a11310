# file 21742 of QVXAgent
g stream config gauge report rollback token schema status agent 20905
agent query pool patch patch gauge request value batch session pool interval commit 59238
module commit report thread stream query client cache session 26529
counter retry trace metric client socket error retry warning 52972
record timeout update service user audit commit counter queue access channel 66313
request channel response gauge port request table role 96224
server agent pool gauge pool service update value queue config config buffer 15632
commit error channel interval trace 93959
request warning trace index service gauge audit service user agent 23471
rollback agent table gauge counter debug gauge client audit counter update level patch 19087
value gauge value access token 23871
queue channel handler server rollback query pool field report stream value thread port 9835
thread field status audit 41215
interval debug query socket host record interval window retry response audit 14530
commit buffer commit thread window response server channel token 26082
handler retry role window status field user audit cache queue metric trace interval status 63021
retry server update level debug agent batch error token 67024
gauge commit response window module field table error value counter 84728
access schema config queue agent socket debug table 97452
buffer buffer role metric retry access module debug request value level response stream host 50164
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
