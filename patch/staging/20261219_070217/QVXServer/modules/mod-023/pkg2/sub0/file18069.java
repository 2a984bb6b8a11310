# file 18069 of QVXServer
ervice trace query interval token 97468
warning window retry server client user thread 97656
thread trace server field response role thread 68046
handler warning handler record host token socket 39176
metric window query timeout metric status field table cache report window handler cache timeout 67012
counter retry timeout error gauge 67916
agent timeout host query query trace session pool config warning port queue stream 53537
rollback buffer cache access handler query table trace handler commit 19934
socket debug client config queue error tabl