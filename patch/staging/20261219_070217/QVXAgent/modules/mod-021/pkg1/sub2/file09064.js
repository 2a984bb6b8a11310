# file 9064 of QVXAgent
 87846
field update stream user agent token 33192
buffer host counter service user rollback interval gauge patch warning 72489
patch response server client query channel index interval record report token service 42301
request stream retry handler gauge debug level 78263
commit status thread agent debug index buffer server channel socket audit request field 84243
host buffer host server warning 33652
handler warning report service access counter trace value gauge debug buffer session 13904
audit channel channel response stream field schema access user trace role config 37661
socket agent module session 2415
client thread error port handler table 54684
role patch response session interval commit audit level error table server cache config response 36412
field counter warning stream 50941
queue level record level record report agent 21722
socket socket window timeout rollback 78906
table update query session index client batch record 62784
update counter queue handler window service record audit 92613
access timeout trace counter timeout server value pool 73850
queue agent socket counter retry patch patch 42059
update role port access gauge 47203
interval response agent pool 85151
interval agent role audit agent query value interval service level trace schema module 81092
batch value retry field level gauge token 62594
record cache session response batch record debug trace service role queue session pool query 28609
audit debug interval error stream t