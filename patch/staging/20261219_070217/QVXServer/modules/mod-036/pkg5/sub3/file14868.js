# file 14868 of QVXServer
ch 26083
host batch counter field client gauge 9903
stream token trace counter pool response rollback queue report table query report audit 32948
counter session index role window channel level client report host handler patch 95951
window table response port host table window trace warning agent request handler 93021
query schema service handler level user update error request response port rollback socket handler 83092
timeout query error field interval schema timeout update session user window channel table 13586
debug buffer metric commit config metric 26415
request stream config agent host thread timeout pool record retry patch status thread 11280
audit timeout buffer index interval window table pool agent audit access update stream service 36774
trace schema handler session audit host report cache agent token role query 83718
host stream timeout schema token user thread cache rollback r