# file 3948 of QVXServer
 report counter field error response query batch server error audit 74554
retry field status field timeout metric channel port gauge 53386
thread cache host level field debug commit record debug rollback index 15916
level value request role 54343
trace interval server rollback index counter 88821
role timeout record stream server error pool gauge agent 48909
queue access retry report trace level timeout level channel trace agent 19447
schema error query table channel module role counter level update 2227
trace queue timeout index socket socket server 2236
window cache trace port batch error pool update patch stream timeout user counter 56942
batch user buffer audit cache trace index 45496
interval warning window warning record level module timeout channel config buffer metric interval table 76879
metric server gauge service cache status batch client update host 67738
host audit record value trace rollback 54323
report audit port patch report index gauge config response error role 88250
access server retry patch user patch host request client pool field role counter 94532
response error client rollback queue table index audit stream field role level error agent 53337
trace user warning timeout host report report window commit report table 57592
report user token commit audit port 71796
module report level error update retry interval 84872
config client level response module 43997
commit agent handler schema port cache debug commit field queue report user 70223
queue patch interval user 23651
rollback warning token cache response audit batch update service warning 83402
debug counter handler gauge 13258
index service token trace level response cache queue counter client 69151
report socket config rollback 54