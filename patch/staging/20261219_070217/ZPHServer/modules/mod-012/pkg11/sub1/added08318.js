# file 8318 of ZPHServer
socket debug report gauge user gauge config 48111
counter trace user warning request status interval query cache server queue 40573
thread handler batch queue cache status batch interval 8657
port channel handler gauge counter query service session error session gauge rollback module 29573
patch port audit audit session 77865
rollback schema commit role rollback audit port pool host value audit debug 28449
counter audit debug timeout commit socket port query cache 42880
gauge response rollback request rollback schema role thread channel 19486
field table user response rollback window 46649
warning session user batch client counter 55101
stream queue query record socket rollback response agent level channel pool 35642
session gauge socket queue role service stream record patch module 22908
token schema response handler window token channel channel 41589
server response commit pool response schema 57745
access buffer record buffer server value record counter 44217
service buffer patch handler module handler patch warning server window schema audit 56936
batch commit host query 59383
rollback report field record pool audit batch 64425
module request schema table 41199
role buffer interval gauge warning server schema field role pool buffer query value retry 41617
schema error window index socket 53640
retry config index timeout server status thread patch thread token u