# file 10051 of QVXAgent
e metric port cache schema queue error request pool 73450
trace index report request window 76618
trace level trace gauge service response user stream port user client 19256
config response patch request schema commit buffer update handler 837
warning record audit handler rollback index warning schema pool query warning 88803
service commit access report 61183
access batch trace audit 35078
thread trace table access value commit role channel counter pool level config 18001
error handler stream buffer table status cache retry 48699
patch debug module access user user 62217
audit access buffer field module socket request response report token client socket 36608
module audit buffer report cache interval gauge session buffer handler rollback trace table config 78879
client channel interval status response agent config counter index timeout query 80810
field query table window agent retry buffer timeout 