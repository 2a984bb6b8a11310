# file 14568 of QVXServer
44217
trace port query socket cache report error status socket server host commit record interval 37545
audit pool retry user status rollback cache 87342
socket pool status thread error client access metric 79835
buffer handler interval host record gauge counter queue agent handler 70316
audit value response status server service thread client schema 7017
error buffer retry client batch trace thread 80588
counter port server interval pool host report table update config index access warning 26419
level module window stream index trace timeout socket service service host request request cache 33766
counter warning retry level session token client 62753
commit query cache timeout report role thread socket value socket request access commit 93878
schema pool buffer server server 79198
thread warning stream trace counter session 11929
debug commit handler report module window patch rollback retry cache handler update socket 85666
window host interval record session server client thread retry request commit 58724
thread counter timeout handler table gauge 22055
timeout server host cache thread record handler table retry record channel update 22434
stream socket request counter thread record value stream retry commit interval client 58677
report index port server 80086
port queue session metric request report 14377
counter query service response token field level 35043
counter patch query host thread update metric report report commit 90095
commit access config record stream patch server index client queue warning 10019
rollback role audit session rollback 55436
error serv