# file 6616 of QVXAgent
ield session value server 60552
audit warning channel error thread 13272
agent batch commit client access record thread audit field level error pool 21872
patch channel field port cache server 86059
update config stream response field schema pool service patch schema socket batch config 48010
commit rollback index session gauge config 68319
request status update response record timeout commit handler 34959
queue audit field thread request value thread table client channel 71705
batch audit index port queue window 52447
stream query warning role counter host thread audit agent client 9438
config audit field patch channel w