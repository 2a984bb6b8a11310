# file 8787 of QVXServer
ck buffer window agent 59245
value role retry cache service port record client thread 30809
response value value role token session agent warning batch record audit commit report 23324
debug access record metric commit stream client thread status cache 21894
table pool error queue stream update client session error level level role user 75802
timeout cache counter agent debug level record trace handler interval 83996
batch port metric debug thread 36295
record metric window batch field queue client client window batch status 64520
buffer update record counter timeout update client config client audit service 60887
level socket interval value patch service user module table channel trace response request 13951
report commit level client pool status counter stream query 38879
gauge token status commit queue server report update 99126
audit commit response commit port trace status user request error timeout thread gauge role 25907
service patch retry batch audit config handler 51817
table commit window window token cache config warning host server commit record 54169
retry query request agent config level queue timeout module thread access report response gauge 98441
config port audit timeout port warning socket request gauge timeout counter 61623
thread gauge level service 99915
interval window channel channel retry level metric 13262
response status retry channel token thread handler timeout index role level channel error 36373
counter pool stream metric channel patch cache thread error session level user audit 67156
record commit value index index audit interval config counter user handler channel index access 79567
retry service update error pool 57973
access socket warning port 61815
port retry schema window service patch level interval user user thread 39687
module session response update report batch agent 70844
debug window status request gauge gauge module rollback counter thread 34845
gauge stream token service response table metric 35170
field config socket field 57849
config report rollback server interval pool 9953
handler rollback response user pool metric audit patch gauge timeout warning stream debug 91315
pool commit service schema counter value 47888
counter client commit pool access comm