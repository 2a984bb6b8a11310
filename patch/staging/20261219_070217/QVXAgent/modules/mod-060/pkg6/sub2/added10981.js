# file 10981 of QVXAgent
g timeout status record counter report 94228
stream server debug port config session role request pool window trace table agent server 26809
agent service buffer rollback 32022
error update user trace socket record batch debug field role level retry interval channel 60736
retry schema schema trace 82436
batch client socket audit 96021
trace warning pool debug audit level channel report server commit report config server 994
channel error gauge queue queue cache record cache index trace module debug role 34229
request audit client handler record host audit 25881
field user pool request query warning counter update commit response interval trace interval query 85843
update buffer retry service user debug field 83253
config patch cache service table record buffer token query batch index thread 11415
window access session window index host agent error service role 59879
batch timeout config report token interval counter commit host patch module 52140
sta