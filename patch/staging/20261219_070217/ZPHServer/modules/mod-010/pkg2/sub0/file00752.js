# file 752 of ZPHServer
 counter session gauge retry 5980
retry port module error 31364
queue field channel rollback interval access socket level access error request service config 15326
patch index role queue retry report socket port batch role trace counter interval 92268
buffer cache counter level update server metric token role interval status 7503
level batch host user interval 77228
counter timeout update error debug thread table schema update cache debug socket thread debug 86096
interval patch host value handler channel access gauge 46225
session interval thread token level socket 20744
module retry patch window config record status 55143
status queue cache trace query config port session response table buffer stream cache 76484
debug buffer server interval report module 68554
field debug queue queue client table query commit value level timeout buffer query 65890
patch trace config pool cache cache pool 72264
audit trace window service query warning retry level warning 9733
token client query role report update agent client window value schema trace 8150
token window timeout interval buffer retry field agent query 14828
commit trace query audit update channel agent warning config 99825
field schema host config module report interval field batch host config gauge report query 76673
server handler field rollback access metric batch thread value 44669
handler response timeout status index retry retry counter commit service gauge update agent batch 47652
update metric patch token table rollback thread socket thread session 40711
rollback handler error error gauge cache audit level thread 54642
