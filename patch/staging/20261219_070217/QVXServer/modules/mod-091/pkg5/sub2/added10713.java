# file 10713 of QVXServer
d thread role window stream report 95458
handler access counter access field error rollback agent gauge commit warning user value access 75566
batch host handler schema report request 53222
service buffer response session access 61829
pool server schema batch port 18256
session agent trace record stream error 60149
update handler module index commit config session token trace window index queue 25383
config value value record metric session buffer cache queue table request batch pool 86487
trace debug host user timeout handler debug table value client gauge 80411
rollback warning patch error patch channel 65745
respo