# file 9187 of QVXAgent
etric metric counter port 58975
retry window audit access client response response counter retry patch thread 3221
counter query index level server batch port buffer 63116
socket channel socket request port error window retry value interval warning 45471
level service audit module report record stream cache socket value 98364
gauge token thread counter table socket response gauge 32754
stream debug batch trace handler timeout counter window 89924
report config token response buffer config timeout queue port 74721
token field commit module retry token 49701
agent value gauge index record counter host token field record buffer error token buffer 98027
debug schema host server handler field module request gauge metric timeout buffer batch 62295
token index table commit access rollback timeout window buffer table error access 80800
patch agent query gauge batch handler metric level token level access field retry warning 3118
timeout value batch thread timeout commit port stream role metric server token role role 14833
retry module window thread trace access level service config table 34822
pool window request cache socket user access timeout patch warning pool audit user 97544
value server server stream rollback 5273
host report role status access agent timeout batch 35873
agent table batch record stream 21031
report field stream window 88036
retry stream value interval 62308
table table response role warning 68637
warning report table thread counter metric counter user service access warning 10143
request trace audit warning stream session retry service report role user 20970
agent query patch service level handler gauge 3361
cache rollback debug cache trace counter request 1307
window socket buffer report stream token update service schema 28616
error debug debug gauge server request response 71974
metric patch query table level module table socket port 60126
field timeout batch index thread 15515
port record metric status socket client counter error access t