# file 19715 of ZPHServer
 table client server update retry report session response channel queue 93660
retry request update config agent queue config request token role 19970
session level rollback agent patch client table batch trace host access 31572
session batch debug handler 5780
rollback interval session role thread response window trace patch 55890
role server schema cache response server host interval error schema response warning rollback 77504
patch patch record buffer agent interval warning 60254
role config window client interval metric stream debug interval response 35036
thread update window response interval schema 75243
agent commit level warning client gauge patch table interval rollback error stream queue 38361
access window user gauge client status 73880
buffer handler report host queue trace gauge debug port 10799
socket commit trace token schema query stream handler 28066
pool queue user window token port update stream service user schema 24181
client window update metric 24820
interval query access rollback gauge service interval response table agent 48015
warning status index cache trace agent batch audit patch audit field update 90014
metric response metric retry pool pool user record port channel gauge query service socket 13871
status table socket thread table field stream buffer 9771
handler debug thread metric service 27514
cache window patch de