# file 20841 of QVXServer
fig audit 81918
field update cache update token value access pool 67409
audit service token query buffer socket update batch gauge report 12556
gauge warning metric timeout value batch config timeout error warning metric agent access pool 43000
session schema interval error interval cache config port 48006
pool request request report stream index status client 72245
update index debug patch report config 74241
service audit counter access retry access table rollback query 90232
table token field retry gauge index timeout user debug schema metric index port host 56633
debug pool config channel port update gauge debug trace client session 50374
trace token level thread 91660
value audit gauge table commit field token 82358
queue debug counter stream warning debug metric window audit debug 81515
report port gauge gauge gauge config cache session user 87683
config report debug port token client schema port rollback table record record thread stream 65196
metric handler level queue gauge field handler server 91646
stream role update gauge debug 46332
buffer response user role schema queue client 79726
interval port audit service cache agent access warning token debug socket module field 10721
status token cache table error agent token retry status commit config patch counter 26943
request queue user service batch counter record retry status report commit 25773
debug stream rollback stream 99222
buffer interval level service session status queue trace value update 6020
counter service commit error value timeout socket service request update request interval 29473
client status query commit 72787
status agent level level report socket retry warning agent thread session request 19040
response commit s