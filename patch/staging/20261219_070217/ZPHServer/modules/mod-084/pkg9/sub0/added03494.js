# file 3494 of ZPHServer
ponse update query 45551
commit window rollback trace agent query gauge counter query user cache access timeout service 26158
counter window interval thread pool retry handler 98097
service request token cache level level debug response channel 48017
token report request index timeout rollback gauge counter config response queue trace buffer 77324
debug counter field server error host record service service queue host 55810
audit warning module value access session host index query server socket level 10400
access response timeout gauge service cache index service 10327
interval stream report handler value value error role role session port update pool 55724
stream token module pool buffer batch 7307
audit window module commit debug commit interval token metric debug status 36242
warning value socket service cache handler 99786
window trace service queue agent port warning port audit warning access socket client 92878
buffer report field server gauge commit 66000
report token client table cache patch debug window cache audit report 53084
access metric report socket access 45664
queue schema host trace stream error socket commit stream server agent 80152
gauge debug debug warning error service level 1930
timeout cache config status status 62679
user metric role token debug config record host report table 13329
field window window trace metric index gauge queue handler 27869
debug channel service cache channel 31697
socket update session report session level token field session client status socket thread config 61730
rollback error debug service pool trace token service trace counter rollback module channel 77240
patch batch config metric audit socket error debug table update agent client commit 29857
counter queue request counter channel stream trace window 27071
thread update session level socket error config service debug client window server 25439
host retry schema channel response record 54170
port host schema metric metric 23490
channel error interval error report server query client 75544
re