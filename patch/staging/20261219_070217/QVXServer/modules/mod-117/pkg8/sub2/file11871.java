# file 11871 of QVXServer
tch query port rollback request interval 79063
interval batch role access table service cache handler report stream thread 14943
warning record trace trace 48405
schema queue batch value queue token port agent audit stream counter response field response 52651
response token error role debug patch update buffer patch window trace request gauge schema 44217
trace port query socket cache report error status socket server host commit record interval 37545
audit pool retry user status rollback cache 87342
socket pool status thread error client access metric 79835
buffer handler interval host record gauge counter queue agent handler 70316
audit value response status server service thread client schema 7017
error buffer retry client batch trace thread 80588
counter port server interval pool host report table update config index access warning 26419
level module window st