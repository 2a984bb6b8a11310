# file 17010 of QVXServer
eam query patch 80754
record metric trace trace status request schema interval update debug audit session 19072
batch commit handler trace service request query record value rollback server stream host 69967
schema agent port host field metric audit record batch timeout stream rollback server schema 24298
patch request server response port agent 36579
access schema update session 26170
status report retry status batch 52096
warning pool timeout commit buffer audit handler user commit debug queue stream retry 52450
record pool status session 45303
schema client client table update config audit service query request debug schema host 12311
table thread interval debug trace stream debug token table user config 63362
interval error response record status 36136
retry error value request user response trace warning audit report batch value session warning 59910
server trace field pool query record user access window status port agent 52193
request server rollback session patch metric access server config batch 54394
server user index pool field token interval service interval warning interval user level status 5785
debug response window update client level 42129
rollback timeout status gauge table request access config 31569
commit status index port thread stream status handler client stream gauge stream server 74218
port metric token thread update socket thread channel config batch debug warning role token 82028
queue status request field request cache audit port commit patch field service 23022
role table module metric socket host record retry 17070
client query response timeout 21904
metric client thread value session debug 87182
rollback error channel rollback channel 17655
server commit service error 18548
warning index interval error rollback cache value table counter 23451
error token level client gauge session trace query response handler 6056
commit access gauge table server batch commit 12405
patch window service index rollback session 53983
cache stream thread gauge token rollback batch field role window stream 6931
status debug access value port session retry interval thread pool thread level 58399
index interval counter buffer queue retry handler value patch access buffer pool 97453
host status audit token window query interval audit host agent 1272
field value value request socket module thread gauge pool session queue error 95306
socket warning update response module access cache service interval config request audit access 4106
warning audit session session patch channel module commit client table stream so