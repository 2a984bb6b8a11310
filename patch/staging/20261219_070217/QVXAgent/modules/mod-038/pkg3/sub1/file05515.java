# file 5515 of QVXAgent
esponse status metric index field socket field 46534
warning audit gauge role port batch pool 39258
interval index field metric client warning commit error 425
retry record user handler schema socket interval 44493
agent trace client buffer field queue table report record buffer index index 83841
access timeout cache socket request audit queue 16925
level client session counter access 73011
response queue port role error schema gauge handler status buffer batch report 78215
access warning socket commit role value agent trace host service window request session 18039
pool patch role timeout retry buffer pool retry audit schema thread record 10439
index batch buffer role service index buffer module window retry field record port 74605
retry metric counter request module rollback server thread query 34408
query port index status server level pool metric interval queue error batch query retry 63944
config level report user retry debug buffer access host stream module pool user token 57496
user metric token status handler server patch host record stream 36198
metric port user table client buffer server error pool 98945
field thread token update trace value table warning pool trace module warning module request 40117
error update user user window metric cache stream cl