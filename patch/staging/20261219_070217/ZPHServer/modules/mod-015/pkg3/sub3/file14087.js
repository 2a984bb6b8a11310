# file 14087 of ZPHServer
uge retry role retry user value session table access error role 34482
channel access service access channel server request level server rollback commit buffer field 89285
access session access index buffer timeout role agent pool handler server 53284
response gauge field level stream pool queue config index metric report 76126
role pool socket handler error 56814
counter stream value value handler agent service service 21908
metric request thread field report debug 62311
status update response value schema retry port commit 50796
report role pool rollback field batch timeout client timeout metric stream 26750
value trace session channel user role report token window debug service 98445
error warning query response report token pool trace buffer 79661
window metric window rollback 88151
token user handler request retry gauge record server 19566
socket host retry rollback 83626
module access index schema schema 58367
request port user thread request service 42151
status request socket response index patch rollback debug gauge client 66002
socket stream record report query 12815
request retry gauge user pool 14022
value level metric patch server role 56024
gauge access patch field batch table 13126
counter client socket update qu