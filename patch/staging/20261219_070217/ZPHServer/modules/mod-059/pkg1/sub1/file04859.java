# file 4859 of ZPHServer
nter update level patch 19087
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
counter host response rollback agent table token patch fi