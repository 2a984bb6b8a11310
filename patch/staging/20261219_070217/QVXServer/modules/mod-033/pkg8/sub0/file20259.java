# file 20259 of QVXServer
window level service service role server queue config status index index table 27196
audit window session timeout cache level field debug counter client timeout access timeout error 48848
timeout agent level user gauge trace debug port error rollback rollback gauge 34040
debug counter window gauge warning 98008
queue server index error role status request host port audit pool agent 52566
level queue timeout response update agent config pool user response update agent 35229
interval field interval agent warning metric query response 26414
status level handler queue debug server service role value 76893
batch pool channel client metric record module channel service 72272
handler service channel handler schema user client queue handler 43025
client module warning response server interval metric module session host port 48053
buffer field status value session host trace request report 63826
handler buffer stream commit server 40906
service config service user role cache client schema response metric counter interval schema channel 67242
access table queue rollback schema server host module schema 53572
server stream session client interval handler window thread table 70707
rollback thread status debug token record trace access 62030
interval socket pool commit value config server batch config channel interval index metric agent 93285
level thread rollback commit cache interval user metric port window level 49627
stream gauge host report schema status batch token retry window host socket interval 77794
user schem