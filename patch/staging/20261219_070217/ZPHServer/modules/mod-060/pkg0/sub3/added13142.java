# file 13142 of ZPHServer
ut channel metric 69234
user stream report field response 4089
module user report window field commit schema status metric 12936
cache rollback schema interval 10246
role metric response metric queue level status gauge cache 4484
module module channel value socket 61355
config record update timeout 48828
schema pool handler timeout user queue host queue table host status gauge metric rollback 88062
commit query trace report warning commit response report access stream cache 11238
role value response stream socket table retry 73086
field pool cache audit 42987
socket access config handler batch host thread cache warning 82289
port status service access rollback timeout host warning patch 24682
warning audit access audit config schema session window request config 3058
handler interval window timeout record channel session warning module socket batch gauge 79722
pool role metric retry record schema socket mod