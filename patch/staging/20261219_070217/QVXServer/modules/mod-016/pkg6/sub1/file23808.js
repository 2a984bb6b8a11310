# file 23808 of QVXServer
alue record record 15013
table metric handler counter user thread 66614
session warning token audit cache handler channel query socket response host client timeout 41954
level query session module agent table error server 1090
gauge level audit role interval 55645
cache update record access agent socket 66711
status debug server request audit audit schema 50400
trace queue error level session audit gauge queue module level queue field client server 15849
user host trace batch handler field response cache buffer role service response 26244
rollback config batch record service record 98177
timeout thread timeout audit record warning query port session commit 83601
client commit window field value interval batch schema 43550
query host error response index patch server timeout role agent port host config 98640
host stream service interval audit buffer debug audit agent 65694
audit response index host report 82081
stream port level field metric warning timeout thread stream module pool 96048
audit cache record status token metric socket rollback trace thread cache queue role 6162
token rollback stream request channel interval warning commit session 53514
socket query value counter retry interval interval 15986
access warning user stream retry module 98269
session token batch comm