# file 588 of QVXServer
 stream index status client 72245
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
status token cache table error agent token retry status commit config 